"""Reads an ABAQUS deck with meshio and prints its shell count, their total
area (quadrilaterals by their diagonals) and the largest distance of a node
from the plane z = 0:

    abqshells.py DECK
"""
import sys

import meshio
import numpy as np


def main():
    m = meshio.read(sys.argv[1], file_format="abaqus")
    p = m.points
    count, area = 0, 0.0
    for block in m.cells:
        if block.type == "triangle":
            a, b, c = p[block.data[:, 0]], p[block.data[:, 1]], p[block.data[:, 2]]
            area += 0.5 * np.linalg.norm(np.cross(b - a, c - a), axis=1).sum()
            count += len(block.data)
        elif block.type == "quad":
            a, b, c, d = (p[block.data[:, k]] for k in range(4))
            area += 0.5 * np.linalg.norm(np.cross(c - a, d - b), axis=1).sum()
            count += len(block.data)
    print(f"shells {count} area {area:.12f} zmax {np.abs(p[:, 2]).max():.3e}")


if __name__ == "__main__":
    main()
