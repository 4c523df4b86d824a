c a material number too large for any work space is refused without overflow
block 1 2;1 2;1 2;0 1;0 1;0 1
mate 100000000000000000
endpart
block 1 2;1 2;1 2;0 1;0 1;0 1
endpart
end
