c an aquad outline of two points on a sphere (a count of 2.5 read as 2):
c the closed outline runs back along itself and bounds no region; the cut
c laid it and ended in Internal Error 5
sd 1 sphe 0 0 0 10
aquad 1 1 0 0 10 1 2.5 16
3.89418342309 0 9.21060994003
3.59775636043 1.49023947861 9.21060994003
