c A command file that ends at the LS-DYNA question: the question, then
c the one message of a command left incomplete
lsdyna
