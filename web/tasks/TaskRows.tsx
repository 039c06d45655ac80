import type { List, Task } from '../model';
import { ShowMoreButton } from './ShowMoreButton';
import { TaskRow } from './TaskRow';

export interface TaskRowsProps {
  readonly tasks: readonly Task[];
  readonly drawn: number;
  readonly onShowMore: () => void;
  readonly shownDay: string | null;
  /** Lists to name on the rows; absent when every row is of one list. */
  readonly lists?: ReadonlyMap<string, List>;
  readonly now: number;
  readonly label: string;
}

/** The drawn rows of one group and the button that draws more. */
export function TaskRows({ tasks, drawn, onShowMore, shownDay, lists, now, label }: TaskRowsProps) {
  const shown = drawn >= tasks.length ? tasks : tasks.slice(0, drawn);
  return (
    <>
      <ul className="task-rows" aria-label={label}>
        {shown.map((task) => (
          <TaskRow
            key={task.id}
            task={task}
            shownDay={shownDay}
            list={lists && task.listId ? (lists.get(task.listId) ?? null) : null}
            now={now}
          />
        ))}
      </ul>
      <ShowMoreButton hidden={tasks.length - shown.length} onClick={onShowMore} />
    </>
  );
}
