c a deck whose writer is not built: named, then dropped
mpact
merge
write
end
