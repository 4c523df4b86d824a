*KEYWORD
*TITLE
EVERY PART OF A MATERIAL
*NODE
       1             0.0             0.0             0.0
       2           1.125             0.0             0.0
       3           1.125           1.375             0.0
       4             0.0           1.375             0.0
       5           2.375             0.0             0.0
       6           2.375           1.375             0.0
      11             0.0             0.0           1.125
      12           1.125             0.0           1.125
      13           1.125           1.375           1.125
      14             0.0           1.375           1.125
      15           2.375             0.0           1.125
      16           2.375           1.375           1.125
      21             0.0             0.0            -1.5
      22           1.125             0.0            -1.5
      23             0.0             1.0            -1.5
$ shells of an elastic material and of a plastic one
*PART
elastic shells
         1         1         1
*PART
plastic shells
         2         1         2
*SECTION_SHELL
         1         2
  1.234567  1.234567  1.234567  1.234567
*MAT_ELASTIC
         1  7850.123 2.0679E11 0.3012345
*MAT_PLASTIC_KINEMATIC
         2  7654.321 1.9876E11 0.2912345  2.3457E8  1.2346E9       0.0
*ELEMENT_SHELL
       1       1       1       2       3       4
       2       2       2       5       6       3
$ solids of an orthotropic elastic material and of a piecewise linear one
*PART
orthotropic solids
         3         2         3
*PART
piecewise solids
         4         2         4
*SECTION_SOLID
         2         1
*MAT_ORTHOTROPIC_ELASTIC
         3  2345.678 1.4568E11 9.8765E09 8.7654E09 0.2812345 0.2712345 0.2612345
 5.6789E09 4.5679E09 3.4568E09       2.0
*MAT_PIECEWISE_LINEAR_PLASTICITY
         4  7450.123 2.1098E11 0.3112345  3.4568E8  2.3457E9
       0.0       0.0         0
*ELEMENT_SOLID
       3       3       1       2       3       4      11      12      13      14
       4       4       2       5       6       3      12      15      16      13
$ a beam of an elastic material, a resultant section
*PART
beam
         5         3         1
*SECTION_BEAM
         3         2
  .3456789  .0456789  .0345678  .0234567
*ELEMENT_BEAM
       5       5      21      22      23
*END
