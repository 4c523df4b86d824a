c Fu-Chang's foam asks for "c2" with a prompt without its digit; the
c file ends while it waits for the value
lsdyna keyword
lsdymats 1 83 e 10 c2
