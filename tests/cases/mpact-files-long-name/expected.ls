a-long-output-name-of-fifty-two-characters-in-all-xy.0003
a-long-output-name-of-fifty-two-characters-in-all-xy.dat
a-long-output-name-of-fifty-two-characters-in-all-xy.fe
a-long-output-name-of-fifty-two-characters-in-all-xy.geo
case.hx
hsave
hxhist
