c a part number too large for any work space is refused without overflow
ptol 1e18 0.5
end
