case.hx
hxhist
logs/run.jou
myrun -> logs/run.jou
