s| /[^ ]*/hx \[option(s)\] | hx [option(s)] |
