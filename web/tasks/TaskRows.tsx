import { useContext, useLayoutEffect, useRef } from 'react';
import { asArray, type TaskSeq } from '../model';
import { DragHandleContext } from '../ui';
import { ShowMoreButton } from './ShowMoreButton';
import { TaskRow } from './TaskRow';

export interface TaskRowsProps {
  readonly tasks: TaskSeq;
  readonly drawn: number;
  readonly onShowMore: () => void;
  readonly dayShown: string | null;
  /** Name each row's list: the rows mix lists. */
  readonly showList?: boolean;
  /** The list shows done tasks: a ticked row stays. */
  readonly keepsDone?: boolean;
  readonly now: number;
  readonly label: string;
}

/** The drawn rows of one group and the button that draws more. */
export function TaskRows({ tasks, drawn, onShowMore, dayShown, showList = false, keepsDone = false, now, label }: TaskRowsProps) {
  const handle = useContext(DragHandleContext);
  const shown = drawn >= tasks.length ? asArray(tasks) : tasks.slice(0, drawn);
  // One holder for the group's lifetime: when tasks come into the group, the memoised rows that
  // stay are not drawn again (an import's batch brings hundreds at once).
  const siblings = useRef<readonly string[]>([]);
  useLayoutEffect(() => {
    siblings.current = shown.map((task) => task.id);
  });
  return (
    <>
      <ul className="task-rows" aria-label={label}>
        {shown.map((task) => (
          <TaskRow key={task.id} task={task} now={now} showList={showList} siblings={siblings} dayShown={dayShown} keepsDone={keepsDone} dragHandlers={handle?.(task.id, task.title)} />
        ))}
      </ul>
      <ShowMoreButton hidden={tasks.length - shown.length} onClick={onShowMore} />
    </>
  );
}
