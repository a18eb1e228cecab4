#shell self.qs
