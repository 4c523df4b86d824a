"""The arrays of a SAMI file through h5py (Debian's python3-h5py), one line
each in the file's order of names, directories first by their path: the
path, then the values (integers as they are, reals with 6 significant
digits). The Silo and HDF5 libraries' own records (names beginning with a
dot or "_") are passed over.

    samidump.py FILE"""
import sys

import h5py


def walk(group, path, out):
    for name in sorted(group.keys()):
        if name.startswith(".") or name.startswith("_"):
            continue
        item = group[name]
        where = path + "/" + name
        if isinstance(item, h5py.Group):
            out.append(where + "/")
            walk(item, where, out)
        elif isinstance(item, h5py.Dataset):
            vals = item[()]
            try:
                vals = list(vals.ravel())
            except AttributeError:
                continue
            if item.dtype.kind == "f":
                text = " ".join("%.6g" % v for v in vals)
            elif item.dtype.kind in "iu":
                text = " ".join(str(int(v)) for v in vals)
            else:
                continue
            out.append(where + " " + text)


def dump(path):
    out = []
    walk(h5py.File(path, "r"), "", out)
    return "\n".join(out)


def main():
    print(dump(sys.argv[1]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
