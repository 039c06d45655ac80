// The page furniture every page builds with: floating boxes, menus, icon buttons and form rows,
// and where floating boxes go.
export { DragGhost } from './drag/DragGhost';
export { MOUSE_START_PX } from './drag/dragEngine';
export type { DragView, DropTarget } from './drag/dragEngine';
export { elementUnderShield, hideDragShield, scrollerAt, showDragShield } from './drag/dragShield';
export type { DragShieldCursor } from './drag/dragShield';
export { reorderOnDrop } from './drag/reorder';
export { useArrange } from './drag/useArrange';
export type { ArrangeGrip } from './drag/useArrange';
export { DragHandleContext, dragStore, useDragDrop, useDragHandles, useDragOver, useDraggedId, useDragState } from './drag/useDragDrop';
export type { DragDropOptions, DragHandlers } from './drag/useDragDrop';
export { DateField, TimeField } from './DateTimeFields';
export type { DateFieldProps, TypedFieldProps } from './DateTimeFields';
export { Field } from './Field';
export type { FieldProps } from './Field';
export { returnFocus } from './floating';
export { IconButton } from './IconButton';
export type { IconButtonProps } from './IconButton';
export { Menu, MenuButton } from './Menu';
export { NumberInput, snapNumber } from './NumberInput';
export type { NumberInputProps } from './NumberInput';
export type { MenuButtonProps, MenuItem, MenuProps } from './Menu';
export { keepInside, placeBeside, placeUnder } from './placement';
export type { Align, Edges, Point, Size } from './placement';
export { Popover } from './Popover';
export type { PopoverProps } from './Popover';
export { useDismiss } from './useDismiss';
export type { DismissOptions } from './useDismiss';
