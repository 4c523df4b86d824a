"""Reads the CBAR cards of a NASTRAN deck that give their orientation as a
vector (fields 6 to 8) and the deck's grid points with meshio (Debian's
python3-meshio), and checks that each vector is normal to its bar's axis
from GA to GB, within 1e-4 of the two lengths (the deck's 8 columns):

    nasbars.py DECK BARS

BARS: how many CBAR cards the deck must hold. Prints what it checked; exits
1 on a difference."""
import sys

import meshio


def nasreal(text):
    """A real of a NASTRAN field: "1.5-3" is 1.5e-3 (an exponent's sign
    after the mantissa stands for "E" and the sign)."""
    t = text.strip()
    for k in range(1, len(t)):
        if t[k] in "+-" and t[k - 1] not in "eE":
            return float(t[:k] + "e" + t[k:])
    return float(t)


def main():
    deck, want = sys.argv[1], int(sys.argv[2])
    m = meshio.read(deck, file_format="nastran")
    # meshio keeps the points in the order of the GRID cards, which the deck
    # writes by rising number: the k-th point is grid k.
    ids = sorted(int(line[8:24]) for line in open(deck) if line.startswith("GRID*"))
    point = {g: m.points[k] for k, g in enumerate(ids)}
    bad, bars = [], 0
    for line in open(deck):
        if not line.startswith("CBAR"):
            continue
        bars += 1
        f = [line[8 * k:8 * k + 8] for k in range(10)]
        ga, gb = int(f[3]), int(f[4])
        v = [nasreal(t) for t in f[5:8]]
        axis = point[gb] - point[ga]
        dot = sum(v[a] * axis[a] for a in range(3))
        scale = sum(c * c for c in v) ** 0.5 * sum(c * c for c in axis) ** 0.5
        if not abs(dot) <= 1e-4 * scale:
            bad.append(f"CBAR {f[1].strip()}: vector {v} is not normal to its axis {list(axis)}")
    if bars != want:
        bad.append(f"{bars} CBAR cards, not {want}")
    for b in bad:
        print(b)
    print(f"nasbars: {'FAILED' if bad else 'ok'} {deck}, {bars} bars")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
