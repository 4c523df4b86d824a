"""The number of a NASTRAN field, as the readers' tests read the decks."""


def nasreal(text):
    """A real of a NASTRAN field, 0.0 when blank: "1.5-3" is 1.5e-3."""
    t = text.strip()
    if not t:
        return 0.0
    for k in range(1, len(t)):
        if t[k] in "+-" and t[k - 1] not in "eE":
            return float(t[:k] + "e" + t[k:])
    return float(t)
