#!/usr/bin/python3
"""Reads frame.k and frame.bdf of the run: each beam of the keyword deck
(*ELEMENT_BEAM_THICKNESS: its nodes, its orientation node, then A, ISS,
ITT, IRR, SA) and the CBAR of the same two nodes of the NASTRAN deck (its
orientation node G0, its PBAR's A, I1, I2 and J) must have the same
orientation node, the same area, ITT its I1 and ISS its I2."""
import sys


def kwbeams(path):
    beams, lines, key = {}, open(path).read().split("\n"), None
    k = 0
    while k < len(lines):
        line = lines[k]
        if line.startswith("*"):
            key = line.strip()
        elif key == "*ELEMENT_BEAM_THICKNESS" and not line.startswith("$"):
            e = [int(v) for v in line.split(",")]
            t = [float(v) for v in lines[k + 1].split(",")]
            beams[(e[2], e[3])] = (e[4], t[0], t[1], t[2])
            k += 1
        k += 1
    return beams


def fields(line):
    return [line[p:p + 8].strip() for p in range(8, 72, 8)]


def nasbeams(path):
    pbar, cbar = {}, {}
    for line in open(path).read().split("\n"):
        f = fields(line)
        if line.startswith("PBAR "):
            pbar[int(f[0])] = (float(f[2]), float(f[3]), float(f[4]))
        elif line.startswith("CBAR "):
            cbar[(int(f[2]), int(f[3]))] = (int(f[1]), int(f[4]))
    return {ends: (g0, *pbar[pid]) for ends, (pid, g0) in cbar.items()}


def main():
    kw, nas = kwbeams("frame.k"), nasbeams("frame.bdf")
    faults = []
    if len(kw) != 20 or set(kw) != set(nas):
        faults.append("the decks' beams differ: %d keyword, %d NASTRAN" % (len(kw), len(nas)))
    for ends in sorted(set(kw) & set(nas)):
        n3, a, iss, itt = kw[ends]
        g0, area, i1, i2 = nas[ends]
        if (n3, a, itt, iss) != (g0, area, i1, i2):
            faults.append("beam %s: keyword N3 %d A %g ISS %g ITT %g, NASTRAN G0 %d A %g I1 %g I2 %g"
                          % (ends, n3, a, iss, itt, g0, area, i1, i2))
    for f in faults:
        print(f)
    print("keyword-beam-section-axes: %d beams, %d faults" % (len(kw), len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
