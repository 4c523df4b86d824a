c The acoustic model reads a point of the free surface as three values in
c turn; the file ends after the first, while the model waits for the second
lsdyna keyword
lsdymats 1 90 fsp 1
