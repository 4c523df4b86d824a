c a negative load curve of "gn" is refused before anything is stored
spd 2 gn 0 -1 1 2 3
