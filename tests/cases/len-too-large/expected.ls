case.hx
