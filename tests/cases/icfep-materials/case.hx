c ICFEP element types of two materials; the file ends at the element type
c of a third
icfep
icfepmat 5 1
icfepmat 2 8
icfepmat 3
