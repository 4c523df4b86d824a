"""Checks the node sets of an EXODUS II file, as ncdump prints it, against
the nodes of the file at a coordinate.

  nodesetcount.py FILE SET AXIS VALUE

SET counts from 1; AXIS is x, y or z. Fails unless node set SET holds
exactly the nodes whose coordinate AXIS is VALUE.
"""
import re
import subprocess
import sys


def values(dump, name):
    m = re.search(r"\b%s =\s*([^;]*);" % name, dump)
    return [float(v) for v in m.group(1).replace("\n", " ").split(",") if v.strip()] if m else []


def main():
    path, k, axis, value = sys.argv[1], int(sys.argv[2]), sys.argv[3], float(sys.argv[4])
    dump = subprocess.run(["ncdump", path], capture_output=True, text=True, check=True).stdout
    want = {i + 1 for i, v in enumerate(values(dump, "coord" + axis)) if abs(v - value) < 1e-9}
    got = {int(v) for v in values(dump, "node_ns%d" % k)}
    print("node set %d: %d nodes, %d at %s = %g, %d of them missing, %d elsewhere" %
          (k, len(got), len(want), axis, value, len(want - got), len(got - want)))
    return 0 if want and got == want else 1


if __name__ == "__main__":
    sys.exit(main())
