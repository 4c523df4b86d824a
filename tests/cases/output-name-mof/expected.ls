My Deck
case.hx
hsave
hxhist
