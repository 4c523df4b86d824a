c line numbers of the innermost file, then the including file's own
errmod 2
include inner.hx
painfo
blox
end
