$ Beams of *ELEMENT_BEAM_SECTION: two of one I-shape (one section
$ definition), an angle, and a tube, a type the model holds none of
*KEYWORD
*NODE
       1             0.0             0.0             0.0
       2             1.0             0.0             0.0
       3             2.0             0.0             0.0
       4             3.0             0.0             0.0
       5             4.0             0.0             0.0
       6             0.0             1.0             0.0
*ELEMENT_BEAM_SECTION
      11       1       1       2       6
SECTION_01      0.10      0.01      0.20     0.008      0.00      0.00
      12       1       2       3       6
SECTION_01      0.10      0.01      0.20     0.008      0.00      0.00
      13       1       3       4       6
section_3       0.05     0.005      0.05     0.005
*ELEMENT_BEAM_SECTION
14, 1, 4, 5, 6
SECTION_09, 0.1, 0.08
*END
