c An ICFEP material number below 1 is refused and ends the file
icfep
icfepmat 0 1
