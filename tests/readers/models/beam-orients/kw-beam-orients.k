$ A beam oriented by a vector and a beam oriented by a node N3, along x
$ at y = 1, z = 2, of a resultant section (ELFORM 2): a deck that takes
$ the orientation as a vector from the first end and is given the point
$ it reaches (or N3's place) turns the beam about its axis.
*KEYWORD
*NODE
       1             0.0             1.0             2.0
       2             1.0             1.0             2.0
       3             2.0             1.0             2.0
       4             2.0             1.0             5.0
*PART
beams
         1         1         1
*SECTION_BEAM
         1         2
  1.234567.02345678.03456789.01234567
*MAT_ELASTIC
         1  7.85e-09  206791.0  .3012345
*ELEMENT_BEAM_ORIENTATION
       1       1       1       2       0
             0.0             1.0             1.0
*ELEMENT_BEAM
       2       1       2       3       4
*END
