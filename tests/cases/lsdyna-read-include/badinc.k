*KEYWORD
$ a node card that does not read, in an included file
*INCLUDE
badnode.k
*END
