// Services 50 to 58 show the script window, then set one property from bx;
// its own geometry is in twips whatever unit its drawing uses.
#scaleto pixels
mov cx 50
let bx = Hello, window
mov cx 51
let bx = 255
mov cx 52
let bx = Results
mov cx 53
let bx = 3000
mov cx 54
let bx = 120
mov cx 56
let bx = 240.5
mov cx 57
let bx = 6000
mov cx 58
// A bx that does not convert leaves the property alone, silently.
let bx = abc
mov cx 54
let bx = 1e12
mov cx 57
let bx = -5
mov cx 52
mov cx 050
