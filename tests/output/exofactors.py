#!/usr/bin/python3
"""Checks the factors of the pressure side sets of an EXODUS II file node by
node: each side's node list and its factors as the ExodusII library gives
them (the format's own side numbering, corners then mid-sides then a
centre), each factor the value given as an expression of the node's x, y
and z (the ramp of the model's pressure, signed as the file gives it).

  exofactors.py FILE --value EXPR [--sides N]

With --sides, the pressure sets hold N sides in all. Exit status 1 with a
line for each factor that differs from the value at its node.
"""
import argparse
import ctypes
import math
import sys


def library():
    lib = ctypes.CDLL("libexoIIv2c.so")
    for name in ("ex_get_side_set_node_list", "ex_get_side_set_dist_fact", "ex_get_side_set_param", "ex_get_ids",
                 "ex_get_coord", "ex_get_init", "ex_close", "ex_get_names"):
        getattr(lib, name).restype = ctypes.c_int
    lib.ex_open_int.restype = ctypes.c_int
    return lib


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("file")
    ap.add_argument("--value", required=True)
    ap.add_argument("--sides", type=int)
    a = ap.parse_args()
    lib = library()
    comp, io, version = ctypes.c_int(8), ctypes.c_int(0), ctypes.c_float(0.0)
    exo = lib.ex_open_int(a.file.encode(), 0, ctypes.byref(comp), ctypes.byref(io), ctypes.byref(version), 602)
    if exo < 0:
        print(f"{a.file}: the ExodusII library does not open it")
        return 1
    title = ctypes.create_string_buffer(81)
    dims32 = [ctypes.c_int(0) for _ in range(6)]
    if lib.ex_get_init(exo, title, *[ctypes.byref(d) for d in dims32]) != 0:
        print("no initialisation record")
        return 1
    _, nnodes, _, _, _, nsides = (d.value for d in dims32)
    xyz = [(ctypes.c_double * nnodes)() for _ in range(3)]
    if lib.ex_get_coord(exo, xyz[0], xyz[1], xyz[2]) != 0:
        print("no coordinates")
        return 1
    ids = (ctypes.c_int * max(nsides, 1))()
    if nsides > 0 and lib.ex_get_ids(exo, 3, ids) != 0:  # EX_SIDE_SET
        print("no side set ids")
        return 1
    names = [ctypes.create_string_buffer(33) for _ in range(max(nsides, 1))]
    namep = (ctypes.c_char_p * max(nsides, 1))(*[ctypes.addressof(n) for n in names])
    if nsides > 0 and lib.ex_get_names(exo, 3, namep) != 0:
        print("no side set names")
        return 1
    problems, total, checked = [], 0, 0
    for k in range(nsides):
        name = names[k].value.decode()
        if not name.startswith("Pressure Set"):
            continue
        count, nfact = ctypes.c_int(0), ctypes.c_int(0)
        lib.ex_get_side_set_param(exo, ids[k], ctypes.byref(count), ctypes.byref(nfact))
        total += count.value
        per = (ctypes.c_int * count.value)()
        nodes = (ctypes.c_int * max(nfact.value, 1))()
        factors = (ctypes.c_double * max(nfact.value, 1))()
        if lib.ex_get_side_set_node_list(exo, ids[k], per, nodes) != 0 or \
                lib.ex_get_side_set_dist_fact(exo, ids[k], factors) != 0:
            problems.append(f"{name}: the library gives no node list or factors")
            continue
        if sum(per) != nfact.value:
            problems.append(f"{name}: {nfact.value} factors for {sum(per)} side nodes")
            continue
        at = 0
        for s in range(count.value):
            for q in range(per[s]):
                n = nodes[at]
                x, y, z = xyz[0][n - 1], xyz[1][n - 1], xyz[2][n - 1]
                want = eval(a.value, {"math": math}, {"x": x, "y": y, "z": z})
                got = factors[at]
                checked += 1
                if abs(got - want) > 1e-12 * max(1.0, abs(want)):
                    problems.append(f"{name}: side {s + 1}, node {n} at ({x:g}, {y:g}, {z:g}): factor {got:.9g}, the value there {want:.9g}")
                at += 1
    lib.ex_close(exo)
    if a.sides is not None and total != a.sides:
        problems.append(f"the pressure sets hold {total} sides, not {a.sides}")
    if checked == 0:
        problems.append("no factor of a pressure set read")
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
