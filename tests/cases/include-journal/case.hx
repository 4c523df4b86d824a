c the journal replaces an include by the included lines
array first(2) 1 2 ; include part2.hx ; painfo
painfo
end
