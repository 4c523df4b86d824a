hsave
hxhist
