c level 8
include n9.hx
