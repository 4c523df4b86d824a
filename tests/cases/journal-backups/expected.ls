case.hx
hsave
hsave#
hsave##
hxhist
