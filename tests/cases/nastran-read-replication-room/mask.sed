s/^\(   Words of memory in use = \) *[0-9]*\.$/\1(masked)./
