*KEYWORD
$ the nodes of a folder beside this deck, its name on two cards, then
$ the elements and the parts of another file: a deck's *PART and *MAT
$ keywords, which the reader does not read, are named with those of the
$ files it includes
*INCLUDE
part/ +
  nodes.k
elements.k
*PART
shell part
       1       1       1
*MAT_ELASTIC
       1    7800.0   2.1e11     0.3
*END
