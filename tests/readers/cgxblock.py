"""The CalculiX cgx command file of a box of 8-node bricks, for the tests
that read what cgx writes (foreign.py, readerproof.py).

  brick(SIZE, DIVISIONS, TAIL)
      the box from the origin to SIZE (x, y, z), its edges along x, y and z
      of DIVISIONS elements each, meshed; TAIL the commands after the mesh
      (what cgx sends), then "quit"
"""


def brick(size, divisions, tail):
    x, y, z = size
    corners = [(0, 0, 0), (x, 0, 0), (x, y, 0), (0, y, 0), (0, 0, z), (x, 0, z), (x, y, z), (0, y, z)]
    out = ["pnt p%d %g %g %g" % ((k + 1,) + c) for k, c in enumerate(corners)]
    # The edges of the bottom, of the top (x, y, x, y each), then the four
    # along z.
    ends = [(1, 2), (2, 3), (3, 4), (4, 1), (5, 6), (6, 7), (7, 8), (8, 5), (1, 5), (2, 6), (3, 7), (4, 8)]
    along = [0, 1, 0, 1, 0, 1, 0, 1, 2, 2, 2, 2]
    out += ["line l%d p%d p%d %d" % (k + 1, a, b, divisions[along[k]]) for k, (a, b) in enumerate(ends)]
    out += ["gsur s1 + BLEND + l1 + l2 + l3 + l4",
            "gsur s2 + BLEND + l5 + l6 + l7 + l8",
            "gsur s3 + BLEND + l1 + l10 - l5 - l9",
            "gsur s4 + BLEND + l2 + l11 - l6 - l10",
            "gsur s5 + BLEND + l3 + l12 - l7 - l11",
            "gsur s6 + BLEND + l4 + l9 - l8 - l12",
            "gbod b1 NORM + s1 - s2 + s3 + s4 + s5 + s6",
            "elty all he8",
            "mesh all"]
    return "\n".join(out) + "\n" + tail + "quit\n"
