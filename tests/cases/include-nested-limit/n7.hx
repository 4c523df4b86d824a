c level 7
include n8.hx
