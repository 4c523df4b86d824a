case.hx
case.sami
hsave
hxhist
samidump.expected
