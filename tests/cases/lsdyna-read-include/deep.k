*KEYWORD
$ deep1.k to deep17.k each include the next (made by setup)
*INCLUDE
deep1.k
*END
