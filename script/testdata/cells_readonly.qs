// cell hi first
// cell lo n:42
let hi = changed
mov lo 7
trace.echo hi lo data wparam LParam
addnotify DL_IMAGE_OK watcher
on DL_IMAGE_OK watcher
{
trace.echo hi lo data wparam
}
trace.raise DL_IMAGE_OK hi <IMG>
trace.raise DL_IMAGE_OK lo f:12.5 wparam b:1
addnotify TMR_LONG idle
let before = x
mov ax 5
trace.raise TMR_LONG
trace.echo before ax
