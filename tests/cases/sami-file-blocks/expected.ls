blocks.inp
case.hx
case.sami
hsave
hxhist
