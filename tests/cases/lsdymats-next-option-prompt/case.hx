c The models from 31 on ask for their keywords with " next option or ; :";
c the file ends while the rubber model waits for one
lsdyna keyword
lsdymats 1 31 pr 0.4
