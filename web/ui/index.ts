// The page furniture every page builds with: floating boxes, menus, icon buttons and form rows,
// and where floating boxes go.
export { Field } from './Field';
export type { FieldProps } from './Field';
export { returnFocus } from './floating';
export { IconButton } from './IconButton';
export type { IconButtonProps } from './IconButton';
export { Menu, MenuButton } from './Menu';
export type { MenuButtonProps, MenuItem, MenuProps } from './Menu';
export { keepInside, placeBeside, placeUnder } from './placement';
export type { Align, Edges, Point, Size } from './placement';
export { Popover } from './Popover';
export type { PopoverProps } from './Popover';
export { useDismiss } from './useDismiss';
export type { DismissOptions } from './useDismiss';
