import { useCallback } from 'react';
import type { ReviewCard } from '../model';
import { drawReviewCard } from './cards';
import { CardPreview } from './ShareCardPreview';

export interface ReviewShareCardProps {
  readonly card: ReviewCard;
  readonly fileName: string;
  readonly title: string;
}

/** A review's share picture with its save button, for the review page to show. */
export function ReviewShareCard({ card, fileName, title }: ReviewShareCardProps) {
  const draw = useCallback((canvas: HTMLCanvasElement) => drawReviewCard(canvas, card), [card]);
  const label = [card.eyebrow, card.range, ...card.stats.map((s) => `${s.value} ${s.label}`), ...card.goals.map((g) => `${g.title} ${g.detail}`)].join(', ');
  return <CardPreview draw={draw} label={label} fileName={fileName} title={title} />;
}
