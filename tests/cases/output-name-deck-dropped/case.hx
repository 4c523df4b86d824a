c a deck whose writer is not built: named, then dropped
marc
merge
write
end
