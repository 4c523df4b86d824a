c a file whose line never ends is a read error, not a full memory
include long.hx
end
