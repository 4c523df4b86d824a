c a deck whose writer is not built: named, then dropped
topaz3d2
merge
write
end
