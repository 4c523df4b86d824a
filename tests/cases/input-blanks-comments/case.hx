c carriage returns, tabs, comments and braces
array	a(2)	7 ;
$ a dollar comment
{ a brace comment
  over { nested } lines }  array b(1) 2 ; c the rest is a comment
  painfo  $ trailing comment
end
