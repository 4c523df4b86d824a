c A master side of a grid of typed points whose counts ask for a hundred
c million points and give none: nothing is sized before the points come.
mbb 4 99999 998
