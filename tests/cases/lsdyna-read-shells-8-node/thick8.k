$ an 8-node shell of *ELEMENT_SHELL_THICKNESS, its corners' thicknesses
$ on the card after it and its mid-sides' on the next; then a 6-node
$ triangle (N4 its N3, N8 its N7) and a 4-node shell
*KEYWORD
*NODE
      21             0.0             3.0             0.0
      22             0.5             3.0             0.0
      23             1.0             3.0             0.0
      24             0.0             3.5             0.0
      25             1.0             3.5             0.0
      26             0.0             4.0             0.0
      27             0.5             4.0             0.0
      28             1.0             4.0             0.0
      31             2.0             3.0             0.0
      32             3.0             3.0             0.0
      33             2.0             4.0             0.0
      34             2.5             3.0             0.0
      35             2.5             3.5             0.0
      36             2.0             3.5             0.0
      41             4.0             3.0             0.0
      42             5.0             3.0             0.0
      43             5.0             4.0             0.0
      44             4.0             4.0             0.0
*ELEMENT_SHELL_THICKNESS
       7       3      21      23      28      26      22      25      27      24
             0.1             0.1             0.2             0.2
            0.15            0.15            0.15            0.15
*ELEMENT_SHELL
       8       4      31      32      33      33      34      35      36      36
       9       5      41      42      43      44
*END
