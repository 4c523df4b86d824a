c A command file that ends after a keyword whose prompt holds typographic
c quotes: the prompt is printed whole
dyna3d
dynamats 1 45 lstrch
