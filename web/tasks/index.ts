export { BoardView } from './BoardView';
export { DayBoard } from './DayBoard';
export { ShowMoreButton, useShowMore } from './ShowMoreButton';
export { SeveralTasksDialog } from './SeveralTasksDialog';
export { TaskListView } from './TaskListView';
export { TaskRow } from './TaskRow';
export type { TaskRowProps } from './TaskRow';
