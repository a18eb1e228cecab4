let x = 5
if x = 5 then yes.qs else no.qs
let x = 5
validatevar x number
if x = 5 then yes.qs
if 10 < 9 then yes.qs else no.qs
if B < a then yes.qs else no.qs
if b > a then yes.qs else no.qs
if abc <> abd then yes.qs
if abc != abc then yes.qs
if 1 = 2 then yes.qs else
if Abc = abc then yes.qs otherwise no.qs
if 6 && 3 then yes.qs else no.qs
if 4 && 3 then yes.qs else no.qs
if 5 &| 5 then yes.qs else no.qs
if 4 || 0 then yes.qs
let keep = still here
if 1 ~ 1 then yes.qs else no.qs
if 1 = 1 then missing.qs
trace.echo keep
if 1 = 1 than yes.qs
trace.echo never
